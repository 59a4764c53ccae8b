// assetgen: writes everything the program folder needs, deterministically.
//   assetgen --data DIR --out DIR [--sheets DIR] [--only STEP[,STEP...]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <iostream>
#include <set>
#include <sstream>

#include "asset_step.h"

namespace assetgen {

// A function-local static is built on first use, so steps registered from other files' static
// initialisers always find it ready.
std::vector<RegisteredStep>& Registry() {
  static std::vector<RegisteredStep> steps;
  return steps;
}

AssetStep::AssetStep(std::string name, int order, StepFn fn) {
  Registry().push_back({std::move(name), order, std::move(fn)});
}

}  // namespace assetgen

int main(int argc, char** argv) {
  using namespace assetgen;
  AssetContext ctx;
  std::set<std::string> only;
  // Options are read in pairs; a last option with no value after it is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    if (key == "--data") {
      ctx.data_dir = argv[i + 1];
    } else if (key == "--out") {
      ctx.out_dir = argv[i + 1];
    } else if (key == "--sheets") {
      ctx.sheets_dir = argv[i + 1];
    } else if (key == "--only") {
      std::stringstream ss(argv[i + 1]);
      for (std::string s; std::getline(ss, s, ',');) only.insert(s);
    } else {
      std::cerr << "assetgen: unknown option " << key << "\n";
      return 2;
    }
  }
  if (ctx.data_dir.empty() || ctx.out_dir.empty()) {
    std::cerr << "usage: assetgen --data DIR --out DIR [--sheets DIR] [--only STEP,...]\n";
    return 2;
  }
  // By default the sheets go to a "contact" folder next to the output folder.
  if (ctx.sheets_dir.empty()) ctx.sheets_dir = ctx.out_dir.parent_path() / "contact";
  std::filesystem::create_directories(ctx.out_dir / "DATA");
  std::filesystem::create_directories(ctx.sheets_dir);

  // A copy, sorted stably so that steps of equal order keep their registration order.
  auto steps = Registry();
  std::stable_sort(steps.begin(), steps.end(),
                   [](const auto& a, const auto& b) { return a.order < b.order; });
  // Steps of the same order are independent and run side by side.
  bool ok = true;
  for (size_t i = 0; i < steps.size();) {
    size_t j = i;
    std::vector<std::pair<std::string, std::future<bool>>> running;
    // Each pass takes one group of equal order. Steps left out by --only are skipped, but they
    // still end the group.
    for (; j < steps.size() && steps[j].order == steps[i].order; ++j) {
      if (!only.empty() && !only.count(steps[j].name)) continue;
      const auto& step = steps[j];
      // step refers into the local copy, which outlives every future because each is waited on
      // before the next group.
      running.emplace_back(step.name, std::async(std::launch::async, [&step, &ctx] {
                             auto t0 = std::chrono::steady_clock::now();
                             bool r = step.fn(ctx);
                             auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - t0)
                                           .count();
                             std::fprintf(stderr, "assetgen: %-12s %s in %lld ms\n",
                                          step.name.c_str(), r ? "done" : "FAILED",
                                          static_cast<long long>(ms));
                             return r;
                           }));
    }
    // get() is called before the && so every step of the group is waited for, even after one has
    // failed.
    for (auto& [name, f] : running) ok = f.get() && ok;
    i = j;
  }
  return ok ? 0 : 1;
}
