# The layer check refuses, by file and include, exactly the includes of the fixture that point up, and
# passes the tree it is given when none do.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECK} RESULT_VARIABLE result
                ERROR_VARIABLE out OUTPUT_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree whose engine includes a game header:\n${out}")
endif()
foreach(expected
        [[src/engine/flow/reaches_up.cpp includes "game/restaurant/flow/order_customer_in_desk.h"]]
        [[src/framework/reaches_product.h includes "product/startup/kq_init_scene.h"]]
        [[src/ui/reaches_tools.h includes "tools/drive/driver.h"]])
  string(FIND "${out}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the check did not name: ${expected}\nit said:\n${out}")
  endif()
endforeach()
foreach(allowed [[looks_down.cpp]] [["engine/flow/routine.h"]] [[<vector>]])
  string(FIND "${out}" "${allowed}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "the check refused an include that points down: ${allowed}\n${out}")
  endif()
endforeach()
