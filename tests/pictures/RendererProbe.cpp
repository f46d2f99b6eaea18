// renderer-probe NAME: exit 0 when a drawing backend of that name can be made on this machine, 77
// (what CTest counts as skipped) saying what is missing when it cannot, 2 for an unknown name.
#include "engine/render/BackendChoice.h"

#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    const std::optional<Engine::BackendKind> kind = argc == 2 ? Engine::BackendNamed(argv[1]) : std::nullopt;
    if (!kind) {
        std::cerr << "usage: renderer-probe software|gles\n";
        return 2;
    }
    try {
        Engine::MakeBackend(*kind);
    } catch (const Engine::BackendUnavailableError& missing) {
        std::cout << "SKIP: no " << argv[1] << " renderer here: " << missing.what() << '\n';
        return 77;
    }
    return 0;
}
