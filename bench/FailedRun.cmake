# Run by CTest: a benchmark that fails makes the whole run fail, as a filter that leaves none to run does, so that no
# test of a broken benchmark passes. A copy of the program away from the game's package cannot start the game in its
# fresh measurements, and so fails the benchmarks that take them.
file(REMOVE_RECURSE "${folder}")
file(COPY "${bench_program}" DESTINATION "${folder}")
get_filename_component(name "${bench_program}" NAME)

# The run with that filter fails, and says what it was told.
function(expect_failure filter said)
    execute_process(COMMAND "${folder}/${name}" "--benchmark_filter=${filter}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0 OR NOT output MATCHES "${said}")
        message(FATAL_ERROR "The run of ${filter} ended with ${status}:\n${output}")
    endif()
endfunction()

expect_failure("^splashLoading/newPlayer(/|$)" "splash failed")
expect_failure("^noSuchBenchmark$" "")
file(REMOVE_RECURSE "${folder}")
