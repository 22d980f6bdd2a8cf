-- The chef editor's cells for the girl's eyes, rendered from the part models, front on.
local icons = require "kit.icons"
return icons.atlas { size = 200, units = 150,
  icons.thing { "眼睛01", "cast/chef/girl/eye01", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛02", "cast/chef/girl/eye02", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛03", "cast/chef/girl/eye03", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛04", "cast/chef/girl/eye04", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛05", "cast/chef/girl/eye05", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛06", "cast/chef/girl/eye06", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛07", "cast/chef/girl/eye07", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛08", "cast/chef/girl/eye08", azimuth = 0, elevation = 0 },
  icons.thing { "眼睛09", "cast/chef/girl/eye09", azimuth = 0, elevation = 0 },
}
