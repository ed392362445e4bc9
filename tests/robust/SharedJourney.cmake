# Read by CTest after the tests are discovered. The new player's journey is played once, in two halves that are cases of
# their own, the second going on from where the first came to, which keep it in a folder of the build; the twelve kills
# and twelve power cuts that share out its launches start from what they kept, and the host's journey looks at what its
# launches printed, rather than each playing the ten days again. Relative to the tests' working folder, which all the
# programs share.
set(journey_folder "PLUMVALE_PLAYED_JOURNEY=set:played-journey")
foreach(test IN LISTS robust-tests_TESTS host-tests_TESTS)
    if(test MATCHES "^robust/Halves/NewPlayerKillsJourney\\..*/First$")
        set_tests_properties("${test}" PROPERTIES FIXTURES_SETUP new-player-journey-half
                             ENVIRONMENT_MODIFICATION "${journey_folder}")
    elseif(test MATCHES "^robust/Halves/NewPlayerKillsJourney\\..*/Second$")
        set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED new-player-journey-half
                             FIXTURES_SETUP new-player-journey ENVIRONMENT_MODIFICATION "${journey_folder}")
    elseif(test MATCHES "^(robust/Shares/NewPlayerKills|host/NewPlayerJourneyTest)\\.")
        set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED new-player-journey
                             ENVIRONMENT_MODIFICATION "${journey_folder}")
    endif()
endforeach()
