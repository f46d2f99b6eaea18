#include "ar/ARPage.h"

#include "catalogue/DeviceCollection.h"
#include "catalogue/DeviceManager.h"
#include "catalogue/ListingPage.h"

#include "analytics/Analytics.h"
#include "framework/navigation/INavigatorExtensions.h"

#include "engine/core/FindFirstActive.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using MVC::App::Navigation::Bundle;

ARPage::ARPage(std::shared_ptr<Bundle> args) {
    ViewResources = {{Engine::ScreenOrientation::Portrait, "ARPagePortrait"},
                     {Engine::ScreenOrientation::LandscapeLeft, "ARPageLandscape"}};
    Analytics::Screen("AR");
    std::vector<std::shared_ptr<DeviceCollection>> lines;
    if (DeviceManager* catalogue = GetDeviceManager()) lines = catalogue->DeviceCollections();
    if (!args || !args->ContainsKey(CollectionKey)) {
        Engine::Log::Error("ARPage initialized without argument Bundle. Getting Default");
        if (!lines.empty()) deviceCollection = lines.front();
        currentSize = DefaultSize;
        return;
    }
    const std::string name = args->Get<std::string>(CollectionKey);
    const auto named = std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line->ModelName() == name; });
    if (named != lines.end()) deviceCollection = *named;
    if (!args->ContainsKey(DeviceSizeKey)) {
        Engine::Log::Error("ARPage initialized without size key. Getting Default");
        currentSize = DefaultSize;
        return;
    }
    currentSize = args->Get<std::int32_t>(DeviceSizeKey);
}

DeviceManager* ARPage::GetDeviceManager() { return Engine::FindFirstActive(deviceManager); }

void ARPage::OnViewCreated() {
    OrientablePage::OnViewCreated();
    View->MenuButton->OnClick.Add(this, &ARPage::HandleMenuClick);
    if (View->ModelNameText && deviceCollection) View->ModelNameText->SetText(deviceCollection->ModelName());
    if (View->SizeText) View->SizeText->SetText(fmt::format("{0}\"", currentSize));
}

void ARPage::HandleMenuClick() {
    Analytics::Click("OpenListing");
    MVC::App::Navigation::INavigatorExtensions::NavigateFade(*Navigator(),
                                                             MVC::App::Navigation::PageType::Of<ListingPage>());
}
