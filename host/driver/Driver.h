#pragma once

#include <istream>
#include <memory>

#include "host/common/Installation.h"
#include "host/common/Options.h"
#include "host/driver/Command.h"
#include "host/java/JavaSide.h"

namespace host {

/// The real game without a window, on the virtual clock, played one command at a time. A process can launch one.
class Driver {
public:
    /// Null after one line on standard error.
    static std::unique_ptr<Driver> launch(const Options& options);
    /// A kill: nothing more is saved.
    ~Driver();

    /// Blank lines and lines that begin with '#' do nothing. Content that the package lacks is a failure too.
    Failure run(const std::string& line, std::ostream& out);
    /// Stops at the first failure, and names it on standard error.
    bool runScript(std::istream& script, std::ostream& out);

    JavaSide& javaSide() const { return *javaSide_; }

    static void printCommands(std::ostream& out);

private:
    explicit Driver(std::unique_ptr<Installation> installation);

    std::unique_ptr<Installation> installation_;
    std::unique_ptr<JavaSide> javaSide_;
    Failure missingContent_;
};

}  // namespace host
