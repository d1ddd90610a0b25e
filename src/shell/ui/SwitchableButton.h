#pragma once

#include "engine/scene/Component.h"

#include <numeric>
#include <vector>

namespace hg {

class Label;
class PushButton;

/// Goes round a list of values, one step for each click on the button of its object.
class SwitchableButton final : public Component {
public:
    static void Describe(Type<SwitchableButton>& type);

    /// Starts at the first. Each call makes a click go one step further, so call it once, and before adding a click
    /// listener that reads the value.
    void SetValues(std::vector<int> values);

    /// `SetValues` with those of an enumeration that counts from 0 to `last`.
    template <class Enum>
    void SetValuesUpTo(Enum last) {
        std::vector<int> values(static_cast<std::size_t>(last) + 1);
        std::iota(values.begin(), values.end(), 0);
        SetValues(std::move(values));
    }

    void SetValue(int index) { _currentValue = index; }
    void Switch();

    /// Throws when the index is not that of a value.
    int GetCurrentValue() const { return _values.at(static_cast<std::size_t>(_currentValue)); }

    void SetDescription(const std::string& text) const;
    PushButton& Button() const;

private:
    Ref<Label> description;
    bool AutoTranslate = true;
    std::vector<int> _values;
    int _currentValue = 0;  ///< An index into `_values`.
    mutable Ref<PushButton> _button;
};

}  // namespace hg
