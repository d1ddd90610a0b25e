/*
 * Works out how strongly a shake is felt at a point, and holds the single message through which
 * shakes travel.
 */
#include "framework/core/camera/ShakeManager.h"

namespace hg {

float ShakeEventData::StrengthAt(Vector3 point) const {
    const float distanceSquared = LengthSquared(point - Position);
    const float radiusSquared = Radius * Radius;
    // At half the radius this gives 0.75. The strict comparison also keeps a radius of 0 away from
    // the division.
    return distanceSquared < radiusSquared ? 1.0f - distanceSquared / radiusSquared : 0.0f;
}

Message<ShakeEventData>& ShakeManager::ShakeEvent() {
    static Message<ShakeEventData> message;
    return message;
}

}  // namespace hg
