# Writes Steps.cpp into the working folder: each step's function, with a digest of the code that it is built from.
include(StepTable.cmake)

foreach(step IN LISTS steps)
    set(digests "")
    foreach(file IN LISTS code_of_${step})
        file(SHA256 ${file} digest)
        string(APPEND digests ${digest})
    endforeach()
    string(SHA256 digest "${digests}")
    string(APPEND declarations "void ${step}(Plan& plan);\n")
    string(APPEND rows "        {\"${step}\", ${step}, \"${digest}\"},\n")
endforeach()

file(WRITE Steps.cpp "#include \"pack/Steps.h\"

namespace pack {

${declarations}
const std::vector<Step>& allSteps() {
    static const std::vector<Step> steps = {
${rows}    };
    return steps;
}

}  // namespace pack
")
