# Read by CTest after the tests are discovered. The new player's journey through level thirty by touch is played in two
# legs that are cases of their own, the second going on from the player that the first kept in a folder of the build,
# relative to the tests' working folder.
set(map_journey_folder "PLUMVALE_MAP_JOURNEY=set:map-journey")
foreach(test IN LISTS host-tests_TESTS)
    if(test MATCHES "^host/MapJourney/ByTouchAlone\\..*/First$")
        set_tests_properties("${test}" PROPERTIES FIXTURES_SETUP map-journey-first
                             ENVIRONMENT_MODIFICATION "${map_journey_folder}")
    elseif(test MATCHES "^host/MapJourney/ByTouchAlone\\..*/Second$")
        set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED map-journey-first
                             ENVIRONMENT_MODIFICATION "${map_journey_folder}")
    endif()
endforeach()
