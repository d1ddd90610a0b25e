/*
 * Describes the remark data and runs the cool-down that follows a remark. `WaitReset` is the flag
 * that others test before using the remark again.
 */
#include "world/story/EventDescription.h"

#include "world/story/WholeMilliseconds.h"

namespace hg {

void EventDescription::Describe(Type<EventDescription>& type) {
    type.Field("IsOnce", &EventDescription::IsOnce);
    type.Field("ScenariosID", &EventDescription::ScenariosID);
    type.State("WasUsed", &EventDescription::WasUsed);
}

void ResetableEventDescription::Describe(Type<ResetableEventDescription>& type) {
    type.Base<EventDescription>();
    type.Field("TimeReset", &ResetableEventDescription::TimeReset);
    type.State("WaitReset", &ResetableEventDescription::WaitReset);
}

Task<> ResetableEventDescription::Reset() {
    // Start this only while the flag is down. Two overlapping runs would share it, and the first
    // to finish would lift it for both.
    WaitReset = true;
    co_await WaitWholeMilliseconds(TimeReset);
    WaitReset = false;
    OnReset();
}

}  // namespace hg
