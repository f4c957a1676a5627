#pragma once

namespace perico {

// A class-wide (static) field that knows its first value. Every such field joins
// one list on construction, so that a new run, or the next test case in the same
// process, starts from the values a fresh process has.
class ClassWideField {
  public:
    // Puts every class-wide field back to its first value.
    static void resetAll();

    ClassWideField(const ClassWideField&) = delete;
    ClassWideField& operator=(const ClassWideField&) = delete;

  protected:
    ClassWideField();
    ~ClassWideField();

  private:
    virtual void reset() = 0;
};

} // namespace perico
