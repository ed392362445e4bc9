# Read by CTest after the tests are discovered. The new player's journey is played once, in four legs that are cases of
# their own, each going on from where the one before came to, which keep it in a folder of the build; the twelve kills
# and twelve power cuts that share out its launches start from what they kept, and the host's journey looks at what its
# launches printed, rather than each playing the ten days again. Relative to the tests' working folder, which all the
# programs share.
set(journey_folder "PLUMVALE_PLAYED_JOURNEY=set:played-journey")
# The legs in the order played, as their cases are named.
set(journey_legs First Second Third Fourth)
list(LENGTH journey_legs leg_count)
math(EXPR last_leg "${leg_count} - 1")
foreach(test IN LISTS robust-tests_TESTS host-tests_TESTS)
    if(test MATCHES "^robust/Legs/NewPlayerKillsJourney\\..*/([A-Za-z]+)$")
        list(FIND journey_legs "${CMAKE_MATCH_1}" leg)
        # Each leg sets up what the next requires; the last, the journey whole.
        set(fixtures FIXTURES_SETUP new-player-journey-leg-${leg})
        if(leg EQUAL last_leg)
            set(fixtures FIXTURES_SETUP new-player-journey)
        endif()
        if(leg GREATER 0)
            math(EXPR before "${leg} - 1")
            list(APPEND fixtures FIXTURES_REQUIRED new-player-journey-leg-${before})
        endif()
        set_tests_properties("${test}" PROPERTIES ${fixtures} ENVIRONMENT_MODIFICATION "${journey_folder}")
    elseif(test MATCHES "^(robust/Shares/NewPlayerKills|host/NewPlayerJourneyTest)\\.")
        set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED new-player-journey
                             ENVIRONMENT_MODIFICATION "${journey_folder}")
    endif()
endforeach()
