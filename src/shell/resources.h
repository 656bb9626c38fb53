#pragma once
// The resource pictures: one accessor per picture, named after it.
//
// The first call loads the picture from resources/ beside the game (the file
// name of shell/resource_table.h, exactly) and keeps it for the rest of the
// run; every later call returns the same picture. A missing or unreadable
// file gives nullptr and is tried again on the next call, so a picture that
// appears later is picked up; a file that is read but does not decode is tried
// again only once its size or modification time has changed. Callers skip
// drawing when they get nullptr.
// The sixteen white pictures have their white made transparent at load.

#include "platform/picture.h"
#include "shell/resource_table.h"

namespace cw {

class Window1;

// The picture r, loading it on first use; nullptr while it cannot be read.
Picture* bundlePicture(Window1& w, Res r);

// Draws the source rectangle of pic into the rectangle of buffer b (scaled when
// the sizes differ, white see-through for the white pictures); a missing
// picture draws nothing.
void drawPictureCell(Window1& w, int b, Picture* pic, int x, int y, int width, int height,
                     int sx, int sy, int sw, int sh);

// Draws rows top .. top + height - 1 of the 80-pixel-wide cell of portrait p
// (ten a row on the face sheet) at (x, y) of buffer b, unscaled. A portrait
// number that lies outside the sheet draws nothing.
void drawFaceCell(Window1& w, int b, int p, int x, int y, int top = 0, int height = 80);

Picture* CPGF(Window1& w);        // ailment icons, 20 x 20 cells in a row
Picture* face(Window1& w);        // portraits, 80 x 80, ten a row
Picture* OBJ(Window1& w);         // icon sheet, 24 x 24 cells, five a row
Picture* tyeki(Window1& w);       // tick mark of the tool check boxes
Picture* tool(Window1& w);        // the map tool's tool column
Picture* itemgf(Window1& w);      // item pictures, 24 x 24 cells
Picture* iroiro(Window1& w);      // frame and tab atlas
Picture* icon(Window1& w);        // equipment-category icons, 14 x 14 cells
Picture* ie(Window1& w);          // town picture (file 05ie.PNG)
Picture* fukuro(Window1& w);      // the bag panel
Picture* titlegf(Window1& w);     // title logo
Picture* atamanage(Window1& w);   // monster sprites
Picture* botoru(Window1& w);
Picture* bushi(Window1& w);
Picture* daikon(Window1& w);
Picture* FPS(Window1& w);
Picture* furanken(Window1& w);
Picture* hitosarai(Window1& w);
Picture* madoushi(Window1& w);
Picture* mukade(Window1& w);
Picture* neko(Window1& w);
Picture* nowloading(Window1& w);  // loading caption
Picture* clickstart(Window1& w);  // start caption of the title
Picture* eventgf1(Window1& w);    // stairs and gate sprite of the cave view
Picture* CAVE(Window1& w);        // cave-entry picture
Picture* INNgf(Window1& w);       // return-report picture
Picture* mehtab3(Window1& w);     // help tab of the page shown
Picture* mehtab2(Window1& w);     // help tab of another page
Picture* mehtab1(Window1& w);     // help title tab
Picture* purlo(Window1& w);       // the 1 April face

}  // namespace cw
