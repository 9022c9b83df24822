// Run by VeyraLoadScript: builds on the scene page's own functions and tells the host.
createSphere('fromScript', '0.5', '00ffff');
setPosition('fromScript', '0', '1.5', '0');
sendMsg('script:done');
