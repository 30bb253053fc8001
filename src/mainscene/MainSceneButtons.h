// The main screen's ways to the other features.
#pragma once

class Page;

void bindMainSceneButtons(Page& screen);
