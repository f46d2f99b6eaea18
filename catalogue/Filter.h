#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

#include <optional>
#include <string>
#include <vector>

// The listing's filter panel: a size dropdown, a resolution dropdown and a close button. It knows
// nothing of the catalogue: the listing page hands it the options, and it reports each choice as an
// optional size or resolution label (none: any) and records it in analytics.
class Filter : public Engine::Component {
public:
    using ChangeFilterSize = Engine::Event<std::optional<int>>;
    using ChangeFilterResolution = Engine::Event<std::optional<std::string>>;

    static constexpr const char* DefaultSizeFilterOption = "Any Size";
    static constexpr const char* DefaultResolutionFilterOption = "Any Resolution";

    // Raised when the user picks an option: the size or label chosen, none for the any-option.
    ChangeFilterSize OnChangeFilterSize;
    ChangeFilterResolution OnChangeFilterResolution;

    Engine::Ref<Engine::UI::Button> CloseButton;
    Engine::Ref<Engine::UI::Dropdown> SizeDropdown;
    Engine::Ref<Engine::UI::Dropdown> ResolutionDropdown;

    // The listing page fills and sets the dropdowns before the panel starts, so that restoring a
    // filter raises nothing.
    void LoadSizes(const std::vector<int>& sizes);
    static std::vector<std::string> SizesToOptions(const std::vector<int>& sizes);
    // 75 is shown as 75 with an inch mark.
    static std::string FormatSize(int size);
    // Selects the size's option, or "Any Size" when it has none.
    void SetSize(int size);
    void LoadResolutions(const std::vector<std::string>& resolutions);
    static std::vector<std::string> ResolutionsToOptions(const std::vector<std::string>& resolutions);
    // Selects the label's option (exact text), or "Any Resolution" when it has none.
    void SetResolution(const std::string& resolution);

    // The dropdowns' handlers, by option index and by option text. A size text that is no whole
    // number once its inch marks are gone is an Engine::NumberFormatError, raised before anything
    // is reported.
    void OnSizeChange(int index);
    void OnSizeChange(const std::string& sizeString);
    void OnResolutionChange(int index);
    void OnResolutionChange(const std::string& resolution);

    // Hides the panel.
    void Close();

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // Connects the controls, the first time the panel shows after its view was built.
    void Start() override;

private:
    static const std::string& OptionAt(const Engine::UI::Dropdown& dropdown, int index);
    static void Select(Engine::UI::Dropdown& dropdown, const std::string& text);
};
