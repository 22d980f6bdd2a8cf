-- The chef editor's cells for the girl's mouths, rendered from the part models, front on.
local icons = require "kit.icons"
return icons.atlas { size = 200, units = 150,
  icons.thing { "嘴巴01", "cast/chef/girl/mouth01", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴02", "cast/chef/girl/mouth02", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴03", "cast/chef/girl/mouth03", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴04", "cast/chef/girl/mouth04", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴05", "cast/chef/girl/mouth05", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴06", "cast/chef/girl/mouth06", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴07", "cast/chef/girl/mouth07", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴08", "cast/chef/girl/mouth08", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴09", "cast/chef/girl/mouth09", azimuth = 0, elevation = 0 },
}
