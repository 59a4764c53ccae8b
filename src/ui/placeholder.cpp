// placeholder until the control layer lands
