// last-barricade: parses the command line and hands over to App.
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/BalanceCommand.h"
#include "app/GameOptions.h"
#include "platform/Resources.h"
#include "progress/SaveTool.h"

int main(int argc, char** argv) {
    // `last-barricade save decode|encode ...`: the save-file tool for players and tests.
    if (argc > 1 && std::string(argv[1]) == "save") {
        lb::Resources::SetAssetRoot(lb::App::DefaultAssetRoot());
        return lb::RunSaveTool(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    // `last-barricade balance ...`: one campaign played by the reference player, for the balance report.
    if (argc > 1 && std::string(argv[1]) == "balance")
        return lb::RunBalance(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    const lb::CommandLine cli = lb::GameOptions();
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
    // Whatever a file or an option asks for, running out of memory ends the run with one line.
    try {
        auto app = std::make_unique<lb::App>(std::move(options));
        const int status = app->Run();
        // A browser page goes on playing after main has returned: the app lives as long as it.
        if (app->framesGoOn()) (void)app.release();
        return status;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "last-barricade: out of memory\n");
        return 1;
    }
}
