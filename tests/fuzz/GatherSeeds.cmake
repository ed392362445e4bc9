# cmake -DDRIVER=... -DSEEDS=... -DPACKAGE=... -DOUT=... -P GatherSeeds.cmake
# Plays a short session in a fresh data folder, so that the game writes the files of several features, and gathers the
# fuzz targets' seeds from those and from the package into OUT.

set(data ${OUT}/session)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${data})
execute_process(COMMAND ${DRIVER} --seed 3 --time 2026-12-28T12:00:00Z --data ${data}
                INPUT_FILE ${CMAKE_CURRENT_LIST_DIR}/session.play RESULT_VARIABLE played)
if(NOT played EQUAL 0)
    message(FATAL_ERROR "The driver's session failed: ${played}")
endif()
execute_process(COMMAND ${SEEDS} ${PACKAGE} ${data} ${OUT} RESULT_VARIABLE gathered)
if(NOT gathered EQUAL 0)
    message(FATAL_ERROR "The seeds could not be gathered: ${gathered}")
endif()
