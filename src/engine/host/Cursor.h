#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace hg {

class Texture;

/// How the game wants the mouse cursor. A window follows by the next frame.
class Cursor final : public Service<Cursor> {
public:
    static bool IsVisible() { return Instance().m_visible; }
    static void SetVisible(bool visible) { Instance().m_visible = visible; }

    /// A locked cursor stays at the centre, is never drawn and points at nothing, while the mouse axes go on.
    static bool IsLocked() { return Instance().m_locked; }
    static void SetLocked(bool locked) { Instance().m_locked = locked; }

    /// It points with its top left corner. Without one the cursor is the system's arrow.
    static Ref<Texture> GetPicture() { return Instance().m_picture; }
    static void SetPicture(Ref<Texture> picture) { Instance().m_picture = picture; }

private:
    Ref<Texture> m_picture;
    bool m_visible = true;
    bool m_locked = false;
};

}  // namespace hg
