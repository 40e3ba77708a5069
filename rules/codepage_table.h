#pragma once
// The GBK table that rules/codepage.cpp reads at first use. It is generated
// (rules/make_codepage_table.py describes the format); the digits of its
// numbers come from two alphabets of 45 characters each.
namespace numbrio::codepage_table {

extern const char* const kMore;   // a digit with more digits after it
extern const char* const kLast;   // the last digit of a number
extern const char* const kCodes;  // one number per step over the two-byte codes

}  // namespace numbrio::codepage_table
