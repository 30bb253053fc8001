// The list of each channel, drawn whole into the chat panel with its newest entry at the bottom.
#pragma once

class View;

void refreshWorldChatPage(View& panel);
void refreshLeagueChatPage(View& panel);
void refreshPrivateChatPage(View& panel);
