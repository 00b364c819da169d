// Turns one table of components into a whole context: the component classes, the lookup, the matchers, the entity
// and context classes with their named accessors, and the listener interfaces. A table is a macro that hands each
// row to its first argument, along with the two spellings of the context name that it was given:
//
//     #define GAME_COMPONENTS(ROW, C, c)
//         ROW(C, c, Ship, ship, PLAIN, SELF, (EngNotation, production), (int, convertersCount))
//
// Name     Capitalised and not. It gives ShipComponent, GameMatcher::Ship, GameComponentsLookup::Ship, and on the
//          entity ship(), hasShip(), AddShip(fields), ReplaceShip(fields) and RemoveShip().
// Kind     PLAIN; UNIQUE, which gives the context the same accessors with SetShip for AddShip, and shipEntity(); or
//          SHARED, for a class that several contexts use, whose event names then begin with the context's.
// Events   SILENT, ANY, SELF, SELF_AND_ANY or ANY_AND_REMOVED; they run in the order of the table.
//            ANY      IAnyShipListener::OnAnyShip(entity, fields)     AddAnyShipListener, RemoveAnyShipListener
//            SELF     IShipListener::OnShip(entity, fields)           AddShipListener, RemoveShipListener
//            REMOVED  IAnyShipRemovedListener::OnAnyShipRemoved(entity)  AddAnyShipRemovedListener, ...
//          Strings, lists and shared pointers reach a listener by const reference, everything else by value.
// Fields   Up to five of (type, name). (type, name, KEY) marks the key of an entity index. A component without
//          fields is a flag, and has only isShip() and SetShip(bool).
//
// A component's index is its place among the names, listener components included, in alphabetical order.
// CORVANTA_DECLARE_CONTEXT goes in a header, and the macros of component_table_impl.h in one source file.
#pragma once

#include "ecs/context.h"
#include "ecs/listener.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace corvanta {

/// How a field is handed to a listener.
template <class T>
struct ListenerParameter {
    using Type = T;
};
template <template <class...> class Container, class... Args>
struct ListenerParameter<Container<Args...>> {
    using Type = const Container<Args...>&;
};

/// How many of the names come before the given one, whatever their case.
consteval int AlphabeticalPlace(const char* name, const char* const* names, int count) {
    constexpr char LOWER_CASE = 0x20;
    int place = 0;
    for (int i = 0; i < count; ++i) {
        int at = 0;
        while (name[at] != 0 && (names[i][at] | LOWER_CASE) == (name[at] | LOWER_CASE))
            ++at;
        place += (names[i][at] | LOWER_CASE) < (name[at] | LOWER_CASE);
    }
    return place;
}

} // namespace corvanta

// clang-format off

// ---- Reading a row

// Up to ten fields are counted, so that the check in ECS_FORWARD, which comes first, is the one to speak of a sixth.
#define ECS_FIELDS(F, ...) __VA_OPT__(ECS_ELEVENTH(__VA_ARGS__, ECS_TOO_MANY, ECS_TOO_MANY, ECS_TOO_MANY, \
    ECS_TOO_MANY, ECS_TOO_MANY, ECS_5, ECS_4, ECS_3, ECS_2, ECS_1, )(F, __VA_ARGS__))
#define ECS_FIELD_COUNT(...) ECS_ELEVENTH(__VA_ARGS__ __VA_OPT__(,) 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define ECS_ELEVENTH(a, b, c, d, e, f, g, h, i, j, k, ...) k
#define ECS_TOO_MANY(F, ...)
#define ECS_1(F, a) F a
#define ECS_2(F, a, ...) F a ECS_1(F, __VA_ARGS__)
#define ECS_3(F, a, ...) F a ECS_2(F, __VA_ARGS__)
#define ECS_4(F, a, ...) F a ECS_3(F, __VA_ARGS__)
#define ECS_5(F, a, ...) F a ECS_4(F, __VA_ARGS__)

#define ECS_MEMBER(T, name, ...) T name{}; __VA_OPT__(const auto& key() const { return name; })
#define ECS_PARAMETER(T, name, ...) , std::add_const_t<T>& name
#define ECS_LISTENER_PARAMETER(T, name, ...) , ListenerParameter<T>::Type name
#define ECS_ARGUMENT(T, name, ...) , name

#define ECS_WITHOUT_COMMA(...) ECS_AFTER_FIRST(__VA_ARGS__)
#define ECS_AFTER_FIRST(first, ...) __VA_ARGS__
#define ECS_PARAMETERS(...) ECS_WITHOUT_COMMA(ECS_FIELDS(ECS_PARAMETER, __VA_ARGS__))
#define ECS_ARGUMENTS(...) ECS_WITHOUT_COMMA(ECS_FIELDS(ECS_ARGUMENT, __VA_ARGS__))

// Picks F##_DATA for a row with fields, and F##_FLAG for one without.
#define ECS_BY_FIELDS(F, ...) ECS_SECOND(__VA_OPT__(,) F##_DATA, F##_FLAG, )
#define ECS_SECOND(a, b, ...) b

// Calls F(context, observed component, kind, Event, event, method, fields...) for each event of a row.
#define ECS_EVENTS(F, Ctx, ctx, Name, name, Kind, Events, ...) \
    ECS_EVENTS_##Events(F, Kind, Ctx, ctx, Name, name, __VA_ARGS__)
#define ECS_EVENTS_SILENT(...)
#define ECS_EVENTS_SELF(F, Kind, Ctx, ctx, Name, name, ...) \
    ECS_EVENT_##Kind(F, Ctx, ctx, Name, Self, Name, name, __VA_ARGS__)
#define ECS_EVENTS_ANY(F, Kind, Ctx, ctx, Name, name, ...) \
    ECS_EVENT_##Kind(F, Ctx, ctx, Name, Any, Any##Name, any##Name, __VA_ARGS__)
#define ECS_EVENTS_REMOVED(F, Kind, Ctx, ctx, Name, name, ...) \
    ECS_EVENT_##Kind(F, Ctx, ctx, Name, Removed, Any##Name##Removed, any##Name##Removed, )
#define ECS_EVENTS_SELF_AND_ANY(...) ECS_EVENTS_SELF(__VA_ARGS__) ECS_EVENTS_ANY(__VA_ARGS__)
#define ECS_EVENTS_ANY_AND_REMOVED(...) ECS_EVENTS_ANY(__VA_ARGS__) ECS_EVENTS_REMOVED(__VA_ARGS__)
#define ECS_EVENT_PLAIN(F, Ctx, ctx, Name, Kind, Event, event, ...) \
    F(Ctx, Name, Kind, Event, event, On##Event, __VA_ARGS__)
#define ECS_EVENT_UNIQUE ECS_EVENT_PLAIN
#define ECS_EVENT_SHARED(F, Ctx, ctx, Name, Kind, Event, event, ...) \
    F(Ctx, Name, Kind, Ctx##Event, ctx##Event, On##Event, __VA_ARGS__)

// ---- Component classes and listener interfaces

#define ECS_FORWARD(Ctx, ctx, Name, name, Kind, Events, ...) \
    struct Name##Component; \
    static_assert(ECS_FIELD_COUNT(__VA_ARGS__) <= 5, "The component " #Name " has more than five fields"); \
    ECS_EVENTS(ECS_FORWARD_EVENT, Ctx, ctx, Name, name, Kind, Events, __VA_ARGS__)
#define ECS_FORWARD_EVENT(Ctx, Name, Kind, Event, ...) \
    class I##Event##Listener; \
    using Event##ListenerComponent = ListenerComponent;

#define ECS_CLASSES(Ctx, ctx, Name, name, Kind, Events, ...) \
    ECS_CLASS_##Kind(Name, __VA_ARGS__) \
    ECS_EVENTS(ECS_INTERFACE, Ctx, ctx, Name, name, Kind, Events, __VA_ARGS__)
#define ECS_CLASS_PLAIN(Name, ...) struct Name##Component { ECS_FIELDS(ECS_MEMBER, __VA_ARGS__) };
#define ECS_CLASS_UNIQUE ECS_CLASS_PLAIN
#define ECS_CLASS_SHARED(...)
#define ECS_INTERFACE(Ctx, Name, Kind, Event, event, Method, ...) \
    class I##Event##Listener : public Listener { \
    public: \
        virtual ~I##Event##Listener() = default; \
        virtual void Method(Ctx##Entity entity ECS_FIELDS(ECS_LISTENER_PARAMETER, __VA_ARGS__)) = 0; \
    };

// ---- Names, indices and matchers, for components and listener components alike

#define ECS_NAMES(Ctx, ctx, Name, ...) #Name, ECS_EVENTS(ECS_EVENT_NAME, Ctx, ctx, Name, __VA_ARGS__)
#define ECS_EVENT_NAME(Ctx, Name, Kind, Event, ...) #Event "Listener",

#define ECS_INDICES(Ctx, ctx, Name, ...) ECS_INDEX(Name) ECS_EVENTS(ECS_EVENT_INDEX, Ctx, ctx, Name, __VA_ARGS__)
#define ECS_EVENT_INDEX(Ctx, Name, Kind, Event, ...) ECS_INDEX(Event##Listener)
#define ECS_INDEX(Name) static constexpr int Name = AlphabeticalPlace(#Name, DECLARED_NAMES, TotalComponents);

#define ECS_MATCHERS(Ctx, ctx, Name, ...) ECS_MATCHER(Name) ECS_EVENTS(ECS_EVENT_MATCHER, Ctx, ctx, Name, __VA_ARGS__)
#define ECS_EVENT_MATCHER(Ctx, Name, Kind, Event, ...) ECS_MATCHER(Event##Listener)
#define ECS_MATCHER(Name) static constexpr Matcher<Lookup> Name{{MaskOf(Lookup::Name)}};

// ---- The entity's accessors

#define ECS_ACCESSORS(Ctx, ctx, Name, name, Kind, Events, ...) \
    ECS_BY_FIELDS(ECS_ACCESSORS, __VA_ARGS__)(Name, name, __VA_ARGS__) \
    ECS_EVENTS(ECS_LISTENER_ACCESSORS, Ctx, ctx, Name, name, Kind, Events, __VA_ARGS__)
#define ECS_ACCESSORS_FLAG(Name, ...) \
    bool is##Name() const { return HasComponent(Lookup::Name); } \
    void Set##Name(bool value) const { SetFlag<Name##Component>(Lookup::Name, value); }
#define ECS_ACCESSORS_DATA(Name, name, ...) \
    const Name##Component& name() const { return Get<Name##Component>(Lookup::Name); } \
    bool has##Name() const { return HasComponent(Lookup::Name); } \
    void Add##Name(ECS_PARAMETERS(__VA_ARGS__)) const { \
        Add<Name##Component>(Lookup::Name, ECS_ARGUMENTS(__VA_ARGS__)); \
    } \
    void Replace##Name(ECS_PARAMETERS(__VA_ARGS__)) const { \
        Replace<Name##Component>(Lookup::Name, ECS_ARGUMENTS(__VA_ARGS__)); \
    } \
    void Remove##Name() const { Remove<Name##Component>(Lookup::Name); }
#define ECS_LISTENER_ACCESSORS(Ctx, Name, Kind, Event, event, ...) \
    ECS_ACCESSORS_DATA(Event##Listener, event##Listener, (ListenerList<I##Event##Listener>, value)) \
    void Add##Event##Listener(const ListenerRef<I##Event##Listener>& value) const { \
        RegisterListener(*this, Lookup::Event##Listener, value); \
    } \
    void Remove##Event##Listener(const ListenerRef<I##Event##Listener>& value, \
                                 bool removeComponentWhenEmpty = true) const { \
        UnregisterListener(*this, Lookup::Event##Listener, value, removeComponentWhenEmpty); \
    }

// ---- The context's accessors of unique components

#define ECS_UNIQUES(Ctx, ctx, Name, name, Kind, Events, ...) ECS_UNIQUES_##Kind(Name, name, __VA_ARGS__)
#define ECS_UNIQUES_PLAIN(...)
#define ECS_UNIQUES_SHARED(...)
#define ECS_UNIQUES_UNIQUE(Name, name, ...) \
    E name##Entity() const { return E(this->GroupOf(E::Lookup::Name).single()); } \
    ECS_BY_FIELDS(ECS_UNIQUE, __VA_ARGS__)(Name, name, __VA_ARGS__)
#define ECS_UNIQUE_FLAG(Name, name, ...) \
    bool is##Name() const { return name##Entity().isEnabled(); } \
    void Set##Name(bool value) { \
        if (value != is##Name()) \
            value ? this->CreateEntity().Set##Name(true) : name##Entity().Destroy(); \
    }
#define ECS_UNIQUE_DATA(Name, name, ...) \
    const Name##Component& name() const { return E(this->RequireSet(E::Lookup::Name)).name(); } \
    bool has##Name() const { return name##Entity().isEnabled(); } \
    E Set##Name(ECS_PARAMETERS(__VA_ARGS__)) { \
        this->RequireUnset(E::Lookup::Name); \
        const E holder = this->CreateEntity(); \
        holder.Add##Name(ECS_ARGUMENTS(__VA_ARGS__)); \
        return holder; \
    } \
    void Replace##Name(ECS_PARAMETERS(__VA_ARGS__)) { \
        const E holder = name##Entity(); \
        (holder ? holder : this->CreateEntity()).Replace##Name(ECS_ARGUMENTS(__VA_ARGS__)); \
    } \
    void Remove##Name() { E(this->RequireSet(E::Lookup::Name)).Destroy(); }

// ---- The whole. The accessors sit in templates so that a source file compiles only those it calls.

#define CORVANTA_DECLARE_CONTEXT(Ctx, ctx, TABLE) \
    class Ctx##Entity; \
    TABLE(ECS_FORWARD, Ctx, ctx) \
    struct Ctx##ComponentsLookup { \
        static constexpr const char* DECLARED_NAMES[] = {TABLE(ECS_NAMES, Ctx, ctx)}; \
        static constexpr int TotalComponents = std::size(DECLARED_NAMES); \
        static_assert(TotalComponents <= EntityPage::MAX_COMPONENTS); \
        TABLE(ECS_INDICES, Ctx, ctx) \
        static const std::array<std::string_view, TotalComponents> componentNames; \
        static const std::array<ComponentType, TotalComponents> componentTypes; \
    }; \
    struct Ctx##Matcher { \
        using Lookup = Ctx##ComponentsLookup; \
        TABLE(ECS_MATCHERS, Ctx, ctx) \
        static constexpr Matcher<Lookup> AllOf(auto... parts) { return Matcher<Lookup>().AllOf(parts...); } \
        static constexpr Matcher<Lookup> AnyOf(auto... parts) { return Matcher<Lookup>().AnyOf(parts...); } \
    }; \
    template <class L> \
    class Ctx##EntityAccessors : public Entity { \
    public: \
        using Entity::Entity; \
        using Lookup = L; \
        TABLE(ECS_ACCESSORS, Ctx, ctx) \
    }; \
    class Ctx##Entity : public Ctx##EntityAccessors<Ctx##ComponentsLookup> { \
    public: \
        using Ctx##EntityAccessors::Ctx##EntityAccessors; \
    }; \
    TABLE(ECS_CLASSES, Ctx, ctx) \
    template <class E> \
    class Ctx##ContextAccessors : public Context<E> { \
    public: \
        using Context<E>::Context; \
        TABLE(ECS_UNIQUES, Ctx, ctx) \
    }; \
    class Ctx##Context : public Ctx##ContextAccessors<Ctx##Entity> { \
    public: \
        Ctx##Context(); \
    };

// clang-format on
