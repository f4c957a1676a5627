#pragma once

#include <filesystem>

// For its lifetime, a child's values are read and written in the folder of child
// `numero` (a report of another child, a reset), then the store goes back to the
// folder it used before.
class ValoresDelNino {
  public:
    explicit ValoresDelNino(int numero);
    ~ValoresDelNino();
    ValoresDelNino(const ValoresDelNino&) = delete;
    ValoresDelNino& operator=(const ValoresDelNino&) = delete;

  private:
    std::filesystem::path anterior;
};
