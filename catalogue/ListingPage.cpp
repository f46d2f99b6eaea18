/*
 * Builds the catalogue listing and narrows it by size and resolution. The constructor gathers the
 * filter options from the catalogue once; each new view then gets its rows from LoadDevicesList
 * and its panel from LoadFilter. A choice in the panel reaches a handler, which stores it in the
 * page and runs LoadDevicesList again, so the stored filters decide which lines show. Clicks on an
 * entry's buttons go through ViewDevice to the page that LinePage names.
 */
#include "catalogue/ListingPage.h"

#include "catalogue/DeviceCollection.h"
#include "catalogue/DeviceConstants.h"
#include "catalogue/DeviceManager.h"
#include "catalogue/LinePage.h"
#include "catalogue/ListingItem.h"

#include "analytics/Analytics.h"
#include "framework/navigation/INavigatorExtensions.h"

#include "engine/core/Destroy.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/TextCollator.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

using MVC::App::Navigation::Bundle;

namespace {

// The size an entry's main button opens, whatever sizes the line has.
constexpr int ViewInSpaceSize = 75;

// The bound is inclusive: 75 inches is for sale, 65 is not.
bool ForSale(const Device& device) { return device.Size() >= DeviceConstants::SizeToSellMin; }

// Keeps the first of each value in its original order, so {85, 75, 85} becomes {85, 75}. It needs
// only equality, at the cost of a scan of the kept values for each element.
template <class T>
void DropRepeats(std::vector<T>& values) {
    std::vector<T> kept;
    for (const T& value : values) {
        if (std::find(kept.begin(), kept.end(), value) == kept.end()) kept.push_back(value);
    }
    values = std::move(kept);
}

}  // namespace

ListingPage::ListingPage(std::shared_ptr<Bundle>) {
    ViewResources = {{Engine::ScreenOrientation::Portrait, "ListingPagePortrait"},
                     {Engine::ScreenOrientation::LandscapeLeft, "ListingPageLandscape"}};
    // Without a catalogue this is empty, and both option lists stay empty for the life of the
    // page.
    const auto lines = Lines();
    for (const auto& line : lines) {
        for (const auto& device : line->Devices()) {
            if (ForSale(*device)) sizeOptions.push_back(device->Size());
        }
    }
    DropRepeats(sizeOptions);
    std::sort(sizeOptions.begin(), sizeOptions.end());
    for (const auto& line : lines) resolutionOptions.push_back(line->Resolution());
    DropRepeats(resolutionOptions);
    const Engine::TextCollator& collator = Engine::TextCollator::Default();
    // Repeats were dropped by exact text, so labels that differ but that the collator ranks as
    // equal are both kept, in catalogue order.
    std::stable_sort(resolutionOptions.begin(), resolutionOptions.end(),
                     [&](const std::string& a, const std::string& b) { return collator.Less(a, b); });
    Analytics::Screen("ListingPage");
}

DeviceManager* ListingPage::GetDeviceManager() { return Engine::FindFirstActive(deviceManager); }

std::vector<std::shared_ptr<DeviceCollection>> ListingPage::Lines() {
    DeviceManager* catalogue = GetDeviceManager();
    // Returns a copy of the list, so callers may reorder it without disturbing the catalogue's
    // authored order; the lines themselves are shared.
    return catalogue ? catalogue->DeviceCollections() : std::vector<std::shared_ptr<DeviceCollection>>{};
}

void ListingPage::OnViewCreated() {
    OrientablePage::OnViewCreated();
    View->Header->FilterButton->OnClick.Add(this, &ListingPage::OpenFilter);
    LoadDevicesList();
    LoadFilter();
}

void ListingPage::LoadDevicesList() {
    ClearList();
    auto lines = Lines();
    // Stable, so lines that share an index keep their authored order.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
    int rows = 0;
    for (const auto& line : lines) {
        // An unset filter lets each line through, and a line must pass both tests. With 85 and
        // "8K" in force, an 8K line sold in 75 and 85 is listed, while an 8K line sold only in 75
        // is skipped.
        const bool sizeFits = !filterSize || line->DeviceOfSize(*filterSize);
        const bool resolutionFits = !filterResolution || line->Resolution() == *filterResolution;
        if (!sizeFits || !resolutionFits) continue;
        ++rows;
        AddItem(*line);
    }
    if (rows == 0) {
        AddNoResultsMessage();
        // The message takes one row, so the container must not shrink to zero height.
        rows = 1;
    }
    const glm::vec2 size = View->ListView->SizeDelta();
    // Only the height follows the number of rows: three rows give 3 * 175 = 525 units.
    View->ListView->SetSizeDelta({size.x, static_cast<float>(RowHeight * rows)});
    if (View->RangeHeading) View->RangeHeading->SetText(RangeHeadingText());
}

std::string ListingPage::RangeHeadingText() const {
    if (!filterSize && !filterResolution) return "All televisions";
    // A size filter of 85 alone gives "Televisions" followed by the size; a label filter of "8K"
    // alone gives "8K televisions".
    const std::string lines = filterResolution ? fmt::format("{} televisions", *filterResolution) : "Televisions";
    return filterSize ? fmt::format("{} at {}", lines, Filter::FormatSize(*filterSize)) : lines;
}

void ListingPage::ClearList() {
    // Rows are the direct children of the list container, where AddRow puts them, so anything else
    // placed there is destroyed with them.
    for (const auto& row : View->ListView->GetGameObject().Children()) Engine::Destroy(*row);
}

Engine::GameObject* ListingPage::AddRow(const std::shared_ptr<Engine::ObjectTemplate>& prefab, const char* field) {
    // The field name serves only the error line, to tell which template the view lacks.
    if (!prefab) {
        Engine::Log::Error(fmt::format("ListingPage: the view \"{}\" sets no {}, so the list leaves its row out",
                                       ViewResourcePath, field));
        return nullptr;
    }
    return &Engine::Instantiate(prefab->Root(), &View->ListView->GetGameObject());
}

void ListingPage::AddItem(const DeviceCollection& deviceCollection) {
    Engine::GameObject* row = AddRow(View->Prefab, "Prefab");
    if (!row) return;
    auto* item = row->GetComponent<ListingItem>();
    if (!item) {
        Engine::Log::Error(fmt::format("ListingPage: the Prefab of the view \"{}\" has no ListingItem on its root '{}'",
                                       ViewResourcePath, row->Name()));
        return;
    }
    // The click handlers run after this call has returned, so they capture their own copy of the
    // name. They also capture the page by raw pointer, so the page must outlive the buttons.
    const std::string name = deviceCollection.ModelName();
    item->Title->SetText(name);
    item->Image->SetSprite(deviceCollection.Sprite());
    item->ViewInSpaceButton->OnClick.Add([this, name] {
        ViewDevice(name, ViewInSpaceSize);
        Analytics::Click("ViewInSpace", "modelName", name);
    });

    // Filters and sorts a separate list, leaving the line's authored order alone: sizes 98, 65, 75
    // become buttons for 75 and 98.
    std::vector<std::shared_ptr<Device>> sizes;
    for (const auto& device : deviceCollection.Devices()) {
        if (ForSale(*device)) sizes.push_back(device);
    }
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a->Size() < b->Size(); });
    // The template is required only when there is a size to show; a line with nothing for sale
    // needs none.
    if (!sizes.empty() && !item->ButtonPrefab) {
        Engine::Log::Error(
            fmt::format("ListingPage: the entry '{}' of the view \"{}\" sets no ButtonPrefab, so it shows "
                        "no size buttons",
                        row->Name(), ViewResourcePath));
        return;
    }
    for (const auto& device : sizes) {
        const int size = device->Size();
        Engine::GameObject& button =
            Engine::Instantiate(item->ButtonPrefab->Root(), &item->ButtonHolder->GetGameObject());
        // The label is optional: a button without a text still gets its click handler.
        if (auto* label = button.GetComponentInChildren<Engine::UI::Text>()) label->SetText(Filter::FormatSize(size));
        auto* control = button.GetComponent<Engine::UI::Button>();
        if (!control) {
            Engine::Log::Error(
                fmt::format("ListingPage: the ButtonPrefab of the entry '{}' has no Button on its root '{}'",
                            row->Name(), button.Name()));
            // Skips only this button's handler; the loop goes on to the next size.
            continue;
        }
        control->OnClick.Add([this, name, size] {
            ViewDevice(name, size);
            Analytics::Click("ViewSize", "modelName", name, "size", fmt::format("{0}", size));
        });
    }
}

void ListingPage::AddNoResultsMessage() { AddRow(View->NoResultsPrefab, "NoResultsPrefab"); }

void ListingPage::ViewDevice(const std::string& collectionName, int deviceSize) {
    // The viewer page is looked up at each click, so the app has to name it before the first
    // click, not before this page is built.
    MVC::App::Navigation::INavigatorExtensions::NavigateFade(*Navigator(), LinePage::Viewer(),
                                                             LinePage::Arguments(collectionName, deviceSize));
}

void ListingPage::OpenFilter() {
    View->Filter->GetGameObject().SetActive(true);
    Analytics::Click("OpenFilter");
    Analytics::Screen("Filter");
}

void ListingPage::LoadFilter() {
    ::Filter& panel = *View->Filter;
    // Options are loaded before a selection is made, since SetSize and SetResolution pick from
    // them. The handlers are added last, so that restoring a stored filter cannot rebuild the list
    // through them.
    panel.LoadSizes(sizeOptions);
    if (filterSize) panel.SetSize(*filterSize);
    panel.LoadResolutions(resolutionOptions);
    if (filterResolution) panel.SetResolution(*filterResolution);
    panel.OnChangeFilterSize.Add(this, &ListingPage::HandleFilterSize);
    panel.OnChangeFilterResolution.Add(this, &ListingPage::HandleFilterResolution);
}

void ListingPage::HandleFilterSize(std::optional<int> size) {
    filterSize = size;
    // The rebuild applies the resolution filter too, so changing the size never clears the label
    // chosen earlier.
    LoadDevicesList();
}

void ListingPage::HandleFilterResolution(std::optional<std::string> resolution) {
    filterResolution = std::move(resolution);
    LoadDevicesList();
}

bool ListingPage::HandleBackButtonPressed() {
    // With no view, no panel or a hidden panel, the key goes to the base page; true means that the
    // key was used up here.
    if (View && View->Filter && View->Filter->GetGameObject().ActiveInHierarchy()) {
        View->Filter->Close();
        return true;
    }
    return OrientablePage::HandleBackButtonPressed();
}
