# Read by CTest after the tests are discovered. The new player's journey is played once, by a case of its own that
# keeps it in a folder of the build, and the twelve shares of its kills and power cuts start from what it kept rather
# than each playing the ten days again. Relative to the tests' working folder.
set(journey_case robust/NewPlayerKillsJourney.IsPlayedOnceForEveryShare)
set(journey_folder "PLUMVALE_PLAYED_JOURNEY=set:played-journey")
set_tests_properties(${journey_case} PROPERTIES FIXTURES_SETUP new-player-journey
                     ENVIRONMENT_MODIFICATION "${journey_folder}")
foreach(test IN LISTS robust-tests_TESTS)
    if(test MATCHES "^robust/Shares/NewPlayerKills\\.")
        set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED new-player-journey
                             ENVIRONMENT_MODIFICATION "${journey_folder}")
    endif()
endforeach()
