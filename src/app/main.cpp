// last-barricade: parses the command line and hands over to App.
#include <cstdio>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    lb::CommandLine cli;
    lb::AppOptions options;
    std::string error;
    if (!cli.Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(cli.HelpText().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("last-barricade %s\n", lb::App::Version());
        return 0;
    }
    lb::App app(std::move(options));
    return app.Run();
}
