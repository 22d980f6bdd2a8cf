-- The chef editor's cells for the boy's hairs, rendered from the part models, front on.
local icons = require "kit.icons"
return icons.atlas { size = 200, units = 140,
  icons.thing { "发型01", "cast/chef/boy/hair01", elevation = 0 },
  icons.thing { "发型02", "cast/chef/boy/hair02", elevation = 0 },
  icons.thing { "发型03", "cast/chef/boy/hair03", elevation = 0 },
  icons.thing { "发型04", "cast/chef/boy/hair04", elevation = 0 },
  icons.thing { "发型05", "cast/chef/boy/hair05", elevation = 0 },
  icons.thing { "发型06", "cast/chef/boy/hair06", elevation = 0 },
  icons.thing { "发型07", "cast/chef/boy/hair07", elevation = 0 },
  icons.thing { "发型08", "cast/chef/boy/hair08", elevation = 0 },
  icons.thing { "发型09", "cast/chef/boy/hair09", elevation = 0 },
}
