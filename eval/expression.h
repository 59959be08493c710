#pragma once

// The arithmetic expressions typed into length, width and area boxes. The evaluator rewrites the
// text: brackets from the inside out, then the trigonometric letters, then one left-to-right pass
// per operator group ("^", then "*" and "/", then "\", then "%", then "+" and "-"), each operation
// replaced by the plain decimal text of its result.

#include <string>
#include <string_view>

namespace qv {

// Ten decimals on purpose: degrees are converted with this value, not with full double precision.
inline constexpr double PiConstant = 3.1415926535;

// The text as GBK bytes with CR LF pairs, blanks (space and tab) removed, "tan", "cos", "sin" and
// "mod" shortened to "t", "c", "s" and "%", ")(" turned into ")*(", and every byte outside
// "-./0123456789()*+%\^stc" dropped. The result is plain ASCII. The steps work on GBK bytes, so
// a Chinese character whose second byte is a kept byte leaves that byte behind.
std::string NormalizeExpression(std::string_view utf8Text);

// Replaces expression with its normalised form and evaluates that. On success stores the result
// in value and returns true. On failure leaves value untouched, stores one of the error texts
// "表达式输入错误", "括号不匹配", "除数不能为零", "整除除数不能为零" or "取余除数不能为零" in
// errorText and returns false. A result that is not a finite number is the input error.
bool EvaluateExpression(std::string& expression, double& value, std::string& errorText);

} // namespace qv
