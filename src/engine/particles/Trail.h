#pragma once

#include "engine/base/Color.h"
#include "engine/particles/Effect.h"

#include <vector>

namespace hg {

/// A ribbon along the way that its object has come, which narrows and fades with age. `SetEnabled` shows and hides it,
/// and it starts afresh each time.
class Trail final : public Effect {
public:
    static void Describe(Type<Trail>& type);

private:
    struct Point {
        Vector3 Position;
        float Age = 0.0f;
    };

    void OnEnable() override;
    void Advance(float seconds) override;
    Bounds Measure() const override;
    void AppendSprites(Sprites& sprites) const override;

    float m_lifetime = 0.3f;  ///< Seconds.
    float m_width = 0.03f;    ///< Metres, at the object.
    Color m_color = Colors::White;

    std::vector<Point> m_points;  ///< Oldest first.
};

}  // namespace hg
