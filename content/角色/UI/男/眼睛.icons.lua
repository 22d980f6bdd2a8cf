-- The chef editor's cells for the boy's eyes, rendered from the part models, front on.
local icons = require "kit.icons"
return icons.atlas { size = 200, units = 150,
  icons.thing { "眼睛01", "cast/chef/boy/eye01", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛02", "cast/chef/boy/eye02", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛03", "cast/chef/boy/eye03", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛04", "cast/chef/boy/eye04", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛05", "cast/chef/boy/eye05", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛06", "cast/chef/boy/eye06", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛07", "cast/chef/boy/eye07", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛08", "cast/chef/boy/eye08", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛09", "cast/chef/boy/eye09", azimuth = 0, elevation = 0 },
}
