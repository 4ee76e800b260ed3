// The application's start: the session provider, the guard and the route tables of both modules.
export { Application, tableDesRoutes } from './Application';
