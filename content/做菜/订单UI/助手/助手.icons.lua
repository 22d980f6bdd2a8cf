-- The assistants' pictures for the choice button, rendered from their templates.
local icons = require "kit.icons"
return icons.atlas { size = 128,
  icons.thing { "铁板助手", "做菜/订单UI/助手/铁板助手", template = true, elevation = 8 },
  icons.thing { "烤箱助手", "做菜/订单UI/助手/烤箱助手", template = true, elevation = 8 },
  icons.thing { "全能助手", "做菜/订单UI/助手/全能助手", template = true, elevation = 8 },
}
