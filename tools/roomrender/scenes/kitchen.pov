// Kitchen: an L-shaped counter with a granite top, a two-burner gas stove, a steel sink under the
// window, tiles behind the counter, steel pots on an open shelf and a refrigerator.
// Surfaces: 1 back wall, 2 left wall, 4 ceiling, 5 cabinets, 6 window frame and grille (the right
// wall is out of view; it keeps a fixed colour).
#include "common.inc"

camera {
  location <0.75, 1.55, 0.2>
  look_at <-0.35, 1.15, 3.2>
  right x * 3 / 4
  up y
  angle 66
}

Daylight(vnormalize(<0.35, 1.0, 1>), 3.4)

#declare W0 = -1.4; #declare W1 = 1.5; #declare D = 3.2; #declare H = 2.9;
#declare Top = 0.86;

#declare T_WallTile = texture {
  #if (ID) Black #else
  pigment { brick rgb <0.7, 0.7, 0.68>, rgb <0.93, 0.94, 0.92> brick_size <0.2, 0.3, 0.2> mortar 0.004 }
  finish { ambient 0 diffuse 0.8 specular 0.5 roughness 0.01 reflection { 0.02 0.08 fresnel } }
  #end
}
#declare T_Granite = texture {
  #if (ID) Black #else
  pigment { granite color_map { [0 rgb 0.01] [0.7 rgb 0.04] [0.9 rgb 0.12] [1 rgb 0.3] } scale 0.02 }
  finish { ambient 0 diffuse 0.7 specular 0.6 roughness 0.005 reflection 0.08 }
  #end
}
#declare T_Fridge = Plain(<0.85, 0.86, 0.85>, 0.5)
#declare FanTx = Plain(<0.8, 0.78, 0.74>, 0.4)

difference {
  box { <W0 - 0.2, -0.1, D>, <W1 + 0.2, H + 0.2, D + 0.22> }
  object { WindowHole(-0.55, 0.55, 1.2, 2.15) translate z * D }
  Paint(1)
}
box { <W0 - 0.2, -0.1, -0.3>, <W0, H + 0.2, D + 0.2> Paint(2) }
box { <W1, -0.1, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Plain(<0.82, 0.78, 0.66>, 0) }
box { <W0 - 0.2, H, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Paint(4) }
box { <W0, 0, -0.3>, <W1, H, -0.2> Plain(<0.8, 0.78, 0.7>, 0) }
box { <W0 - 1, -0.2, -1>, <W1 + 1, 0, D + 0.3> texture { T_Tile } }
object { Window(-0.55, 0.55, 1.2, 2.15, 0.22) PaintSmooth(6) translate z * D }
object { WindowGlass(-0.55, 0.55, 1.2, 2.15, 0.22) translate z * D }

// Tiles behind the counter, up to the window sill.
difference {
  union {
    box { <W0, Top, D - 0.012>, <W1 - 0.75, 1.5, D> }
    box { <W0, Top, 0.9>, <W0 + 0.012, 1.5, D> }
  }
  object { WindowHole(-0.55, 0.55, 1.2, 2.15) translate z * D }
  texture { T_WallTile }
}

// Counter along the back wall and the left wall; cabinet doors below.
union {
  box { <W0, Top - 0.04, D - 0.62>, <W1 - 0.75, Top, D> }
  box { <W0, Top - 0.04, 0.9>, <W0 + 0.62, Top, D> }
  texture { T_Granite }
}
box { <W0, 0, D - 0.58>, <W1 - 0.75, 0.1, D> texture { T_Concrete } }
box { <W0, 0, 0.9>, <W0 + 0.58, 0.1, D> texture { T_Concrete } }
union {
  #local I = 0;
  #while (I < 5)
    box { <W0 + 0.6 + I * 0.43, 0.1, D - 0.6>, <W0 + 0.6 + I * 0.43 + 0.42, Top - 0.05, D - 0.57> }
    #local I = I + 1;
  #end
  #local I = 0;
  #while (I < 5)
    box { <W0 + 0.57, 0.1, 0.92 + I * 0.43>, <W0 + 0.6, Top - 0.05, 0.92 + I * 0.43 + 0.42> }
    #local I = I + 1;
  #end
  // the wall cabinet above, left of the window
  box { <W0, 1.75, D - 0.35>, <-0.75, 2.45, D> }
  PaintSmooth(5)
}
union {
  #local I = 0;
  #while (I < 5)
    box { <W0 + 0.6 + I * 0.43 + 0.18, Top - 0.14, D - 0.615>, <W0 + 0.6 + I * 0.43 + 0.24, Top - 0.12, D - 0.6> }
    box { <W0 + 0.555, Top - 0.14, 0.92 + I * 0.43 + 0.18>, <W0 + 0.57, Top - 0.12, 0.92 + I * 0.43 + 0.24> }
    #local I = I + 1;
  #end
  box { <-1.0, 1.82, D - 0.365>, <-0.96, 1.88, D - 0.35> }
  texture { T_Steel }
}

// Gas stove with a pot and a pressure cooker.
union {
  box { <-1.2, Top, D - 0.5>, <-0.6, Top + 0.1, D - 0.12> texture { T_Black } }
  torus { 0.07, 0.01 translate <-1.05, Top + 0.105, D - 0.3> texture { T_Steel } }
  torus { 0.07, 0.01 translate <-0.75, Top + 0.105, D - 0.3> texture { T_Steel } }
  difference { cylinder { <-1.05, Top + 0.11, D - 0.3>, <-1.05, Top + 0.3, D - 0.3>, 0.12 } cylinder { <-1.05, Top + 0.13, D - 0.3>, <-1.05, Top + 0.4, D - 0.3>, 0.11 } texture { T_Steel } }
  cylinder { <-0.75, Top + 0.11, D - 0.3>, <-0.75, Top + 0.32, D - 0.3>, 0.11 texture { T_Steel } }
  cylinder { <-0.75, Top + 0.32, D - 0.3>, <-0.75, Top + 0.37, D - 0.3>, 0.02 texture { T_Black } }
  box { <-0.75, Top + 0.3, D - 0.32>, <-0.45, Top + 0.32, D - 0.28> texture { T_Black } }
}
// Steel sink under the window and a tap.
difference {
  box { <-0.35, Top - 0.005, D - 0.5>, <0.35, Top + 0.005, D - 0.1> }
  box { <-0.3, Top - 0.2, D - 0.46>, <0.3, Top + 0.1, D - 0.14> }
  texture { T_Steel }
}
box { <-0.3, Top - 0.2, D - 0.46>, <0.3, Top - 0.19, D - 0.14> texture { T_Steel } }
union { cylinder { <0, Top, D - 0.06>, <0, Top + 0.28, D - 0.06>, 0.012 } cylinder { <0, Top + 0.28, D - 0.06>, <0, Top + 0.28, D - 0.22>, 0.012 } texture { T_Steel } }
// Jars and a cutting board on the left counter.
union {
  #local S = seed(4);
  #local I = 0;
  #while (I < 5)
    cylinder { <W0 + 0.15, Top, 1.2 + I * 0.11>, <W0 + 0.15, Top + 0.14 + rand(S) * 0.06, 1.2 + I * 0.11>, 0.045 texture { T_Glass } }
    cylinder { <W0 + 0.15, Top, 1.2 + I * 0.11>, <W0 + 0.15, Top + 0.1, 1.2 + I * 0.11>, 0.04 Plain(<0.6 + rand(S) * 0.3, 0.3 + rand(S) * 0.3, 0.05>, 0) }
    #local I = I + 1;
  #end
  box { <W0 + 0.1, Top, 2.0>, <W0 + 0.45, Top + 0.02, 2.45> texture { T_LightWood } }
  sphere { <W0 + 0.3, Top + 0.05, 2.2>, 0.05 Plain(<0.7, 0.1, 0.05>, 0.3) }
  sphere { <W0 + 0.22, Top + 0.05, 2.3>, 0.045 Plain(<0.35, 0.55, 0.1>, 0.3) }
}
// Open shelf with steel pots, right of the window.
union {
  box { <0.7, 1.7, D - 0.3>, <W1 - 0.05, 1.73, D> texture { T_LightWood } }
  box { <0.7, 1.3, D - 0.3>, <W1 - 0.05, 1.33, D> texture { T_LightWood } }
  #local I = 0;
  #while (I < 3)
    cylinder { <0.85 + I * 0.2, 1.73, D - 0.15>, <0.85 + I * 0.2, 1.85 + I * 0.03, D - 0.15>, 0.08 - I * 0.01 texture { T_Steel } }
    cylinder { <0.85 + I * 0.2, 1.33, D - 0.15>, <0.85 + I * 0.2, 1.4, D - 0.15>, 0.09 texture { T_Steel } }
    #local I = I + 1;
  #end
}
// Herbs in a pot and a kettle by the window.
object { PottedPlant(<0, 0, 0>, 0.5, 27) scale 0.55 translate <0.5, Top, D - 0.2> }
union {
  sphere { 0, 0.09 scale <1, 0.8, 1> translate y * 0.08 }
  cylinder { <0, 0.13, 0>, <0, 0.16, 0>, 0.04 }
  cylinder { <0.06, 0.06, 0>, <0.15, 0.14, 0>, 0.012 }
  torus { 0.06, 0.008 rotate x * 90 translate <-0.02, 0.19, 0> }
  texture { T_Steel }
  translate <-1.05, Top + 0.3, D - 0.3>
}
// Refrigerator against the right wall.
union {
  RBox(<W1 - 0.68, 0, 1.1>, <W1 - 0.02, 1.65, 1.75>, 0.03)
  texture { T_Fridge }
}
box { <W1 - 0.7, 1.05, 1.12>, <W1 - 0.69, 1.45, 1.15> texture { T_Steel } }
box { <W1 - 0.69, 1.0, 1.1>, <W1 - 0.68, 1.01, 1.75> texture { T_Black } }


// Outside: a tree and the next house.
Tree(<-3.5, -3, 10>, 8, 2.5, 9)
box { <-9, -3, 12>, <5, 6, 13> Plain(<0.82, 0.76, 0.64>, 0) }
box { <-20, -3.2, 3.5>, <20, -3, 30> Plain(<0.3, 0.35, 0.2>, 0) }
