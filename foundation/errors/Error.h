#pragma once
#include <exception>
#include <string>

#include "foundation/Value.h"

namespace foundation::errors {

// Base of the exceptions thrown for programming errors and broken invariants.
// The message may be any value; what() is its text form. The id is accepted
// but not kept (errorID and name stay empty).
class Error : public std::exception {
 public:
  Error(Value message = Value(), Value id = 0);
  ~Error() override;

  const char* what() const noexcept override { return _text.c_str(); }

  virtual std::string ToString() const { return toString(); }
  virtual std::string getStackTrace() const { return std::string(); }
  virtual std::string toString() const { return message.toString(); }

  Value errorID;
  Value message;
  Value name;

 private:
  std::string _text;
};

}  // namespace foundation::errors
