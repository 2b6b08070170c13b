#pragma once

#include <QtGlobal>

// The rules' weights and the gap of a double rule, in ems of the letter,
// the same on every ruled paper.
namespace paper {

constexpr qreal kThinRule = 0.45 / 14;
constexpr qreal kBoldRule = 1.3 / 14;
constexpr qreal kDoubleRuleGap = 2.2 / 14;

} // namespace paper
