/*
 * Fills two dropdowns with text options and turns the user's picks back into values for listeners.
 * Loading puts the any-option first, and selecting falls back to that place when a text is not
 * found. A pick arrives as an index, is looked up as text, and is then raised as an event and
 * recorded in analytics. Setting a size and listing it share FormatSize, so their texts match
 * exactly.
 */
#include "catalogue/Filter.h"

#include "analytics/Analytics.h"

#include "engine/core/Errors.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

std::vector<std::string> WithAnyOption(const char* any, std::vector<std::string> options) {
    // Index 0 must hold the any-option, because Select falls back to 0.
    options.insert(options.begin(), any);
    return options;
}

}  // namespace

void Filter::LoadSizes(const std::vector<int>& sizes) {
    SizeDropdown->ClearOptions();
    SizeDropdown->AddOptions(SizesToOptions(sizes));
}

std::vector<std::string> Filter::SizesToOptions(const std::vector<int>& sizes) {
    std::vector<std::string> options;
    for (int size : sizes) options.push_back(FormatSize(size));
    return WithAnyOption(DefaultSizeFilterOption, std::move(options));
}

std::string Filter::FormatSize(int size) { return fmt::format("{0}\"", size); }

// With options "Any Size", 75" and 85", size 85 selects index 2 and size 60 selects index 0.
void Filter::SetSize(int size) { Select(*SizeDropdown, FormatSize(size)); }

void Filter::LoadResolutions(const std::vector<std::string>& resolutions) {
    ResolutionDropdown->ClearOptions();
    ResolutionDropdown->AddOptions(ResolutionsToOptions(resolutions));
}

std::vector<std::string> Filter::ResolutionsToOptions(const std::vector<std::string>& resolutions) {
    return WithAnyOption(DefaultResolutionFilterOption, resolutions);
}

void Filter::SetResolution(const std::string& resolution) { Select(*ResolutionDropdown, resolution); }

void Filter::Select(Engine::UI::Dropdown& dropdown, const std::string& text) {
    const auto& options = dropdown.Options();
    const auto found = std::find(options.begin(), options.end(), text);
    dropdown.SetValue(found == options.end() ? 0 : static_cast<int>(found - options.begin()));
}

const std::string& Filter::OptionAt(const Engine::UI::Dropdown& dropdown, int index) {
    const auto& options = dropdown.Options();
    // Negative indexes are refused before the cast to an unsigned type, which would turn them into
    // huge ones.
    if (index < 0 || index >= static_cast<int>(options.size())) {
        throw Engine::ArgumentError(fmt::format("Filter: the dropdown '{}' has no option {}; it has {}",
                                                dropdown.GetGameObject().Path(), index, options.size()));
    }
    return options[static_cast<std::size_t>(index)];
}

void Filter::OnSizeChange(int index) { OnSizeChange(OptionAt(*SizeDropdown, index)); }

void Filter::OnSizeChange(const std::string& sizeString) {
    // Tested before parsing, as this text holds no number and would raise the format error.
    if (sizeString == DefaultSizeFilterOption) {
        OnChangeFilterSize.Invoke(std::nullopt);
        Analytics::Click("Filter", "Size", "Any");
        return;
    }
    // Works on a copy, so the error can quote the option as shown. For 75" the digits are "75",
    // listeners get 75 and analytics records "75".
    std::string digits = sizeString;
    std::erase(digits, '"');
    const std::optional<int> size = Engine::NumberText::Parse<int>(digits);
    if (!size) {
        throw Engine::NumberFormatError(
            fmt::format("Filter: the size option \"{}\" is not a whole number of inches", sizeString));
    }
    OnChangeFilterSize.Invoke(*size);
    Analytics::Click("Filter", "Size", digits);
}

void Filter::OnResolutionChange(int index) { OnResolutionChange(OptionAt(*ResolutionDropdown, index)); }

void Filter::OnResolutionChange(const std::string& resolution) {
    // Any other label is passed on unchanged, with no parsing.
    if (resolution == DefaultResolutionFilterOption) {
        OnChangeFilterResolution.Invoke(std::nullopt);
        Analytics::Click("Filter", "Resolution", "Any");
        return;
    }
    OnChangeFilterResolution.Invoke(resolution);
    Analytics::Click("Filter", "Resolution", resolution);
}

void Filter::Close() {
    // Only deactivates the object, so the dropdowns' choices are not reset here. The listing is
    // then recorded as the current screen.
    GetGameObject().SetActive(false);
    Analytics::Click("CloseFilter");
    Analytics::Screen("ListingPage");
}

void Filter::Start() {
    CloseButton->OnClick.Add(this, &Filter::Close);
    // Each handler name has an int and a string overload; the cast picks the int one, as the
    // dropdown reports an index. All three controls must be set by now.
    SizeDropdown->OnValueChanged.Add(this, static_cast<void (Filter::*)(int)>(&Filter::OnSizeChange));
    ResolutionDropdown->OnValueChanged.Add(this, static_cast<void (Filter::*)(int)>(&Filter::OnResolutionChange));
}

void Filter::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("CloseButton", CloseButton);
    visitor.Field("SizeDropdown", SizeDropdown);
    visitor.Field("ResolutionDropdown", ResolutionDropdown);
}
