#pragma once

// The pages the program and the shared page parts refer to by name rather
// than through a link of one page.
namespace veloran::pageNumber {

inline constexpr int intro = 0;         // the main window; closing it ends the program
inline constexpr int about = 2;
inline constexpr int mainMenu = 10;
inline constexpr int exitDialog = 20;
inline constexpr int index = 50;
inline constexpr int quizStart = 800;
inline constexpr int wrongAnswer = 900;

} // namespace veloran::pageNumber
