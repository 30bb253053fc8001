// The rules of a chat line's text. A face is written as its number between slashes: "/12/".
#pragma once

#include <string>
#include <string_view>

class Game;

std::string chatFaceCode(int number);

// Anyone's text as rich text: cleaned, and with its faces as images. A code that has no image stays as it is.
std::string handlerChatFace(Game& game, std::string_view text);

// How many characters this line may have. Each distinct face adds an allowance, so that it costs only two.
int chatLengthLimit(std::string_view text);

// A line as it goes to the server: restricted words masked, markup characters starred.
std::string filterChatText(Game& game, std::string_view text);
