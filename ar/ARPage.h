#pragma once

#include "ar/ARView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/OrientablePage.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

#include <memory>
#include <string>
#include <vector>

class ARPlacement;
class DeviceCollection;
class DeviceManager;
class SharePanel;
class SwapController;
class TVHolderController;

// The screen on which the chosen television is seen in the room through the camera: the page the
// listing opens a line in, with the line's name and a size (LinePage). It owns no AR logic: it
// connects its view's controls to the scene's placement switch, TV holder and size swap, decides
// which controls show in which placement mode, shows the help overlay the first time, the scan
// animation while a plane is looked for, and the manual modal when none is found within
// ManualModalDelay. Finds by search in the loaded scene: the DeviceManager, ARPlacement,
// TVHolderController, SwapController and SharePanel; what drives one the scene lacks is skipped,
// without a line.
class ARPage : public OrientablePage<ARView> {
public:
    static constexpr int DefaultSize = 75;

    // Missing or unknown arguments fall back to the catalogue's first line and DefaultSize, with an
    // error line saying so. Called by the navigator.
    explicit ARPage(std::shared_ptr<MVC::App::Navigation::Bundle> args);
    // Leaves the placement switch without listeners into this page and resets it; a reset that
    // fails is an error line, as a destructor cannot pass it on.
    ~ARPage() override;

    // The line shown (null only while the catalogue holds none) and the size shown.
    const std::shared_ptr<DeviceCollection>& Collection() const { return deviceCollection; }
    int CurrentSize() const { return currentSize; }

protected:
    // Wires each new view: on first showing, on coming back to the top and after every turn.
    void OnViewCreated() override;
    // Leaving the page (back, the menu, where to buy) puts a capture's offer away: it lies on the
    // scene's own canvas, above every page, so that it outlives the views' swap on a turn.
    void OnPause() override;

private:
    static constexpr double ManualModalDelay = 3;
    static constexpr double FoundPlaneDelay = 0.5;
    // Stored settings: 1 once the help has been shown on the first launch, on the first manual toggle.
    static constexpr const char* FirstLaunchKey = "FirstLanch";
    static constexpr const char* FirstManualKey = "FirstManual";

    void ReadArguments(const std::shared_ptr<MVC::App::Navigation::Bundle>& args);
    // The catalogue's first line, or null.
    std::shared_ptr<DeviceCollection> FirstCollection();

    void HandleMenuClick();
    void HandleDetailsClick();
    void HandleDeviceSelected(const std::string& deviceName, int size);
    void HandleModeClick(bool isWallMode);
    // The mode indicator shows how the set is anchored, in every view.
    void HandleAnchorUpdated();
    void ShowAnchoring();
    void UpdateModeText(bool isWallMode);
    void HandleResetClick();
    void HandleHelpClick();
    void HandleCloseHelpClick();
    void HandleTapToPlaceClick();
    void ManualPlacementToggl();
    void HideManualModal() { SetManualModalVisible(false); }

    // The placement switch's events; they arrive in every frame.
    void ShowTapToPlaceMessage();
    void HideTapToPlaceMessage();
    void FoundPlane();

    void SetManualMode(bool isManual);
    void StartManualModalTimer();
    void StopManualModalTimer();
    void ResetPlaneFoundListener();
    Engine::Routine ShowManualModal(double time);
    Engine::Routine ReAddPlaneFoundListener();
    // One listener at most, however often plane placement is entered or reset.
    void SubscribeFoundPlane();
    void StopRoutine(Engine::RoutineHandle& routine);

    void UpdateFrame();
    void ShowHelpMessageOnLaunch() { ShowHelpMessageOnce(FirstLaunchKey); }
    void ShowHelpMessageOnFirstManual() { ShowHelpMessageOnce(FirstManualKey); }
    void ShowHelpMessageOnce(const char* key);
    void SetHelpVisible(bool visible);
    void SetManualModalVisible(bool visible);

    // Scene components found on first use; null while the scene has none.
    DeviceManager* GetDeviceManager();
    ARPlacement* GetARPlacement();
    TVHolderController* GetHolderController();
    SwapController* GetSwapController();
    SharePanel* GetSharePanel();

    std::shared_ptr<DeviceCollection> deviceCollection;
    Engine::Ref<DeviceManager> deviceManager;
    Engine::Ref<SwapController> swapController;
    Engine::Ref<TVHolderController> holderController;
    Engine::Ref<ARPlacement> arPlacement;
    Engine::Ref<SharePanel> sharePanel;
    // The current view's frame update; the placement's and the holder's events, for the page's
    // life; the found-plane notices, while plane placement counts them.
    Engine::Subscription frameUpdate;
    std::vector<Engine::Subscription> sceneSubscriptions;
    Engine::Subscription foundPlane;
    bool helpMenuVisible = false;
    int currentSize = DefaultSize;
    bool inWallMode = true;
    bool isFirstViewCreated = true;
    bool inManualPlacement = false;
    // The manual modal's timer, and the wait before found-plane notices count again.
    Engine::RoutineHandle coroutine;
    Engine::RoutineHandle reAddRoutine;
    bool canFindPlane = true;
    bool scanShouldBeVisible = false;
};
