#include "ecs/collector.h"

#include "ecs/group.h"

namespace corvanta {

Collector::Collector(GroupCore& group, GroupEvent event) : group_(group) { group.Attach(*this, event); }

void Collector::Deactivate() {
    if (group_)
        group_->Detach(*this);
    group_ = nullptr;
    Clear();
}

} // namespace corvanta
