// The half of a component table that is compiled once: the lookup's arrays and the event systems.
#pragma once

#include "ecs/component_table.h"
#include "ecs/event_system.h"

// clang-format off

#define ECS_TYPES(Ctx, ctx, Name, ...) ECS_TYPE(Name) ECS_EVENTS(ECS_EVENT_TYPE, Ctx, ctx, Name, __VA_ARGS__)
#define ECS_EVENT_TYPE(Ctx, Name, Kind, Event, ...) ECS_TYPE(Event##Listener)
#define ECS_TYPE(Name) types[Name] = ComponentType::Of<Name##Component>();

#define CORVANTA_DEFINE_CONTEXT(Ctx, ctx, TABLE) \
    constinit const decltype(Ctx##ComponentsLookup::componentNames) Ctx##ComponentsLookup::componentNames = \
        []() consteval { \
            std::array<std::string_view, TotalComponents> names; \
            for (const char* name : DECLARED_NAMES) \
                names[AlphabeticalPlace(name, DECLARED_NAMES, TotalComponents)] = name; \
            return names; \
        }(); \
    constinit const decltype(Ctx##ComponentsLookup::componentTypes) Ctx##ComponentsLookup::componentTypes = [] { \
        std::array<ComponentType, TotalComponents> types; \
        TABLE(ECS_TYPES, Ctx, ctx) \
        return types; \
    }(); \
    Ctx##Context::Ctx##Context() \
        : Ctx##ContextAccessors({#Ctx, Ctx##ComponentsLookup::componentNames, Ctx##ComponentsLookup::componentTypes}) {}

// The values are read in place, and stay those of the entity's turn whatever a listener does to it.
#define ECS_TAKE_VALUES(Ctx, Name, ...) \
    __VA_OPT__(const Told<Name##Component> told(changed, Ctx##ComponentsLookup::Name);)
#define ECS_VALUE(T, name, ...) , told.values().name

#define ECS_EVENT_SYSTEMS(...) ECS_EVENTS(ECS_EVENT_SYSTEM, __VA_ARGS__)
#define ECS_EVENT_SYSTEM(Ctx, Name, Kind, Event, event, Method, ...) \
    struct Event##EventSystem final : EventSystem { \
        explicit Event##EventSystem(ContextBase& observed) \
            : EventSystem(observed, EventKind::Kind, Ctx##ComponentsLookup::Name, \
                          Ctx##ComponentsLookup::Event##Listener) {} \
        void Deliver(Entity changed) override { \
            ECS_TAKE_VALUES(Ctx, Name, __VA_ARGS__) \
            ForEachListener<I##Event##Listener>(changed, [&](I##Event##Listener& listener) { \
                listener.Method(Ctx##Entity(changed.id()) ECS_FIELDS(ECS_VALUE, __VA_ARGS__)); \
            }); \
        } \
    }; \
    systems.Add<Event##EventSystem>(context);

/// Defines a function that adds the table's event systems to a collection, in the order of the table.
#define CORVANTA_DEFINE_EVENT_SYSTEMS(Ctx, ctx, TABLE) \
    void AddEventSystems(Systems& systems, Ctx##Context& context) { TABLE(ECS_EVENT_SYSTEMS, Ctx, ctx) }

// clang-format on
