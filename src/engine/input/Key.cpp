/*
 * Pairs each key with the name it goes by in data: letters and digits in a loop that counts up
 * from `Key::A`, the others one by one.
 */
#include "engine/input/Key.h"

#include "engine/data/EnumType.h"

namespace hg {

void Describe(EnumType<Key>& type) {
    // The order has to match the enum, with 0 after 9. Index 26 is '1' and gives 4 + 26 = 30,
    // which is `Digit1`; index 35 is '0' and gives 39, `Digit0`.
    constexpr std::string_view LettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    for (std::size_t index = 0; index < LettersAndDigits.size(); ++index)
        type.Value(LettersAndDigits.substr(index, 1), static_cast<Key>(static_cast<std::size_t>(Key::A) + index));

    type.Value("None", Key::None);
    type.Value("Enter", Key::Enter);
    type.Value("Escape", Key::Escape);
    type.Value("Backspace", Key::Backspace);
    type.Value("Tab", Key::Tab);
    type.Value("Space", Key::Space);
    type.Value("RightArrow", Key::RightArrow);
    type.Value("LeftArrow", Key::LeftArrow);
    type.Value("DownArrow", Key::DownArrow);
    type.Value("UpArrow", Key::UpArrow);
    type.Value("LeftControl", Key::LeftControl);
    type.Value("LeftShift", Key::LeftShift);
    type.Value("LeftAlt", Key::LeftAlt);
    type.Value("RightControl", Key::RightControl);
    type.Value("RightShift", Key::RightShift);
    type.Value("RightAlt", Key::RightAlt);
    type.Value("MouseLeft", Key::MouseLeft);
    type.Value("MouseRight", Key::MouseRight);
    type.Value("MouseMiddle", Key::MouseMiddle);
}

}  // namespace hg
