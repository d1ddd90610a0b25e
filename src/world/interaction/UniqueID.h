#pragma once

#include "engine/scene/Component.h"

namespace hg {

/// A name that no other object has. One that data leaves out is made up at every load, so it is no key for saves.
class UniqueID final : public Component {
public:
    static void Describe(Type<UniqueID>& type);

    /// The scene's name, an underscore and a new GUID.
    void GenerateID();

    std::string uniqueId;

private:
    void OnValidate() override;
};

}  // namespace hg
