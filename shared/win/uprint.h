// Uprint: prints plain text lines on the printer the user picks, in one face, scaled so that the
// widest line fills most of the page width, with a fixed top and left margin.
#pragma once
#include <windows.h>

#include <string>

namespace qb {

// 1 while a job is being set up, 0 after a cancelled print dialog, 2 once the page is set up.
extern int UprintErrorFlag;
// Largest font size in points the caller allows (set before a job).
extern int UprintLargestSize;

// Print dialog, start the document; with an edit control, fit the font to its widest line.
bool UprintBegin(const std::wstring& documentName, HWND owner, HWND edit);
void UprintLine(const std::wstring& text);
void UprintEnd();
// Print every line of an edit control; true when all lines were sent.
bool UprintEditControl(HWND edit, HWND owner, const std::wstring& documentName, const std::wstring& face);

}  // namespace qb
