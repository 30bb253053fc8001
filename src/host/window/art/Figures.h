// Generated pictures of people, monsters and places. Each fills the canvas, and a name always gives the same one.
#pragma once

class Canvas;
struct ImageName;

void paintHero(Canvas& canvas, const ImageName& name);
void paintStandingHero(Canvas& canvas, const ImageName& name);
void paintMonster(Canvas& canvas, const ImageName& name);
void paintStandingMonster(Canvas& canvas, const ImageName& name);
void paintLandscape(Canvas& canvas, const ImageName& name);
