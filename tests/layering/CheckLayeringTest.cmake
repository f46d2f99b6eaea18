# The layering check must fail on each kind of upward include and pass what the table allows:
# it runs on a small tree written here, with the project's own table.
# cmake -DCHECKER=<CheckLayering.cmake> -DLAYERS=<Layers.txt> -DWORK_DIR=<scratch> -P CheckLayeringTest.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
function(source path)
  set(text "")
  foreach(include IN LISTS ARGN)
    string(APPEND text "#include \"${include}\"\n")
  endforeach()
  file(WRITE "${WORK_DIR}/${path}" "${text}")
endfunction()

# Allowed.
source(engine/ui/Fine.cpp engine/ui/Fine.h engine/core/Scene.h Local.h <vector>)
source(sim/Hook.cpp framework/navigation/PageEvents.h engine/device/Screen.h)
source(sim/AppProbe.cpp framework/app/DefaultApplication.h)
source(tools/vantora/Start.cpp examples/RegisterExampleTypes.h sim/Session.h)
source(framework/page/Fading.cpp framework/ui/CanvasGroupHelper.h)
source(stores/Finder.cpp catalogue/LinePage.h analytics/Analytics.h framework/ui/CanvasGroupHelper.h)
source(ar/Viewer.cpp capture/SharePanel.h stores/WhereToBuyPageController.h catalogue/LinePage.h)
source(shell/Start.cpp ar/ARPage.h examples/RegisterExampleTypes.h framework/ui/RegisterUIKitTypes.h)
# Upward, one of each kind.
source(engine/core/Up.h engine/ui/Canvas.h)
source(engine/content/Sideways.cpp engine/device/Screen.h)
source(framework/page/Climb.cpp examples/DemoApplication.h)
source(sim/Probe.cpp framework/app/DefaultApplication.h)
source(sim/App.cpp examples/DemoApplication.h)
source(examples/Dots.cpp ../sim/Session.h)
source(engine/unlisted/New.h engine/core/Scene.h)
# Upward between the framework's parts and between the app's subsystems.
source(framework/ui/Kit.cpp framework/page/Page.h)
source(examples/Shell.cpp shell/RegisterAppTypes.h)
source(analytics/Record.cpp catalogue/DeviceManager.h)
source(catalogue/Listing.cpp ar/ARPage.h)
source(stores/Fade.cpp shell/VantoraApp.h)
source(capture/Offer.cpp ar/ARView.h)
source(ar/Back.cpp shell/OnboardPage.h)

execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${WORK_DIR} -DLAYERS=${LAYERS} -P "${CHECKER}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes:\n${out}${err}")
endif()

set(expected
  "engine/content/Sideways.cpp: includes \"engine/device/Screen.h\""
  "engine/core/Up.h: includes \"engine/ui/Canvas.h\""
  "engine/unlisted/New.h: its folder has no entry"
  "examples/Dots.cpp: includes \"../sim/Session.h\", but includes are written from the repository root"
  "framework/page/Climb.cpp: includes \"examples/DemoApplication.h\""
  "sim/App.cpp: includes \"examples/DemoApplication.h\""
  "sim/Probe.cpp: includes \"framework/app/DefaultApplication.h\""
  "framework/ui/Kit.cpp: includes \"framework/page/Page.h\""
  "examples/Shell.cpp: includes \"shell/RegisterAppTypes.h\""
  "analytics/Record.cpp: includes \"catalogue/DeviceManager.h\""
  "catalogue/Listing.cpp: includes \"ar/ARPage.h\""
  "stores/Fade.cpp: includes \"shell/VantoraApp.h\""
  "capture/Offer.cpp: includes \"ar/ARView.h\""
  "ar/Back.cpp: includes \"shell/OnboardPage.h\""
)
foreach(line IN LISTS expected)
  string(FIND "${err}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${line}\nIt said:\n${err}")
  endif()
endforeach()
foreach(fine IN ITEMS engine/ui/Fine.cpp sim/Hook.cpp sim/AppProbe.cpp tools/vantora/Start.cpp framework/page/Fading.cpp
                      stores/Finder.cpp ar/Viewer.cpp shell/Start.cpp)
  string(FIND "${err}" "${fine}:" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check refused an allowed include in ${fine}:\n${err}")
  endif()
endforeach()
string(FIND "${err}" "14 include(s) against the layering" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the check reported more or fewer than the 14 faults:\n${err}")
endif()
