-- The chef editor's cells for the boy's mouths, rendered from the part models, front on.
local icons = require "kit.icons"
return icons.atlas { size = 200, units = 150,
  icons.thing { "嘴巴01", "cast/chef/boy/mouth01", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴02", "cast/chef/boy/mouth02", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴03", "cast/chef/boy/mouth03", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴04", "cast/chef/boy/mouth04", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴05", "cast/chef/boy/mouth05", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴06", "cast/chef/boy/mouth06", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴07", "cast/chef/boy/mouth07", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴08", "cast/chef/boy/mouth08", azimuth = 0, elevation = 0 },
  icons.thing { "嘴巴09", "cast/chef/boy/mouth09", azimuth = 0, elevation = 0 },
}
