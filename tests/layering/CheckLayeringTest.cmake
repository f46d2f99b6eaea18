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
# Upward, one of each kind.
source(engine/core/Up.h engine/ui/Canvas.h)
source(engine/content/Sideways.cpp engine/device/Screen.h)
source(framework/page/Climb.cpp examples/DemoApplication.h)
source(sim/Probe.cpp framework/app/DefaultApplication.h)
source(sim/App.cpp examples/DemoApplication.h)
source(examples/Dots.cpp ../sim/Session.h)
source(engine/unlisted/New.h engine/core/Scene.h)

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
)
foreach(line IN LISTS expected)
  string(FIND "${err}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${line}\nIt said:\n${err}")
  endif()
endforeach()
foreach(fine IN ITEMS engine/ui/Fine.cpp sim/Hook.cpp sim/AppProbe.cpp tools/vantora/Start.cpp)
  string(FIND "${err}" "${fine}:" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check refused an allowed include in ${fine}:\n${err}")
  endif()
endforeach()
string(FIND "${err}" "7 include(s) against the layering" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the check reported more or fewer than the 7 faults:\n${err}")
endif()
