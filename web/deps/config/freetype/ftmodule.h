/* The FreeType modules of the game's page: its fonts are OpenType with CFF outlines (the
   cff driver with the PostScript helpers, sfnt for the tables, gzip for WOFF), hinted by
   the auto-hinter or the PostScript hinter and drawn by the smooth rasteriser. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
