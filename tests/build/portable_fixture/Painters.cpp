// A source that the browser build's standard library cannot compile.
#include <thread>
#include <vector>

void paintAll() {
  std::vector<std::jthread> painters;
  painters.emplace_back([] {});
}
