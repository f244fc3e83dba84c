# A machine with only the DejaVu fonts (a fresh Debian without fonts-liberation) lays text out wider than one
# with the metric twins of Arial, Helvetica, Times and Courier. The tests that check a layout against its texts
# run a second time as on such a machine, named "DejaVu.<suite>.<test>", whatever fonts this machine has.
set(PLUVINA_FONTCONFIG_DEJAVU ${CMAKE_CURRENT_LIST_DIR}/solo-dejavu.conf)

# Registers the tests of `bersaglio` that match the GoogleTest filter `filtro` once more, with only DejaVu.
function(pluvina_test_con_dejavu bersaglio filtro)
  # One variable a property: a list would reach the generated test file split into property names.
  gtest_discover_tests(${bersaglio} DISCOVERY_MODE PRE_TEST TEST_PREFIX "DejaVu." TEST_FILTER "${filtro}"
    PROPERTIES ENVIRONMENT "FONTCONFIG_FILE=${PLUVINA_FONTCONFIG_DEJAVU}"
               ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
endfunction()
